// Scene table of the earlier build.
