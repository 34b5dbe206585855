// Scene table of the two main builds.
