// What the library entry knows about the script main's runs since the host loaded the library.
#pragma once

// True when the script main has started before since the library was loaded: the host stopped
// it and runs it again. Each call marks the main as started; call it once, first thing.
bool ScriptMainStartedBefore();
