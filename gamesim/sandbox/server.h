// `gamesim serve`: the sandbox, both plug-ins played live from a browser page on this machine.
#pragma once

// The command line after `serve`; returns gamesim's exit status (0 stopped cleanly, 2 cannot
// serve: bad usage, a plug-in or the page missing, the port taken).
int Serve(int argc, char** argv);
