/*
 * Creates each event on its first call and never deletes it, so its reference stays valid until
 * the program ends.
 */
#include "game/data/wyr_store_news.h"

num::NotifyEvent<WyrGameRMS>& WyrPlayerChangedEvent()
{
    static auto* event = new num::NotifyEvent<WyrGameRMS>;
    return *event;
}

num::NotifyEvent<WyrGameRMS>& WyrSubgameChangedEvent()
{
    static auto* event = new num::NotifyEvent<WyrGameRMS>;
    return *event;
}
