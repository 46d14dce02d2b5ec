// The base of every sound library.
