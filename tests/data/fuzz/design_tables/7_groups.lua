7Groups = { { Name = "coins", Singular = "%PARAM% coin", Plural = "%PARAM% coins", Zero = "none" } }
Groups = { { Name = "g", Plural = "%PARAM% g" } }
