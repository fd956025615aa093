// Builds the precompiled header that every test program of a layer reuses.
