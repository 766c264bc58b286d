-- The developer console: its layout (screen fractions) and the functions
-- that the engine's commands call.
Console =
{
   TextHeight = 0.35,
   PromptPos = 0.4,
   BackgroundHeight = 0.45,
}

-- The language of the run, as the start-up names it.
function SetupLanguage(language)
   CurrentLanguage = language
end

-- Once the configuration is read.
function OnStartUp()
end

-- At the end of the start-up, and whenever a developer reloads the game.
function ReloadGame()
end
