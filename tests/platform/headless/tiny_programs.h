#pragma once

#include <string>

#include "platform/platform.h"
#include "platform/program_entry.h"

namespace darv::testing {

// Polls until a key comes, idling in between, as every program's key wait does.
std::string WaitKey(Platform& platform);

// A tiny program that uses every service once, in this order: prints HELLO,
// waits for a key and shows it, pauses, plays a tone, writes NOTE.TXT, waits
// for a key, prints to the printer, waits for a key, then starts NEXT.
int TinyProgram(Platform& platform);

// The program that TinyProgram starts: shows the hand-off block, waits for a
// key and ends with status 7.
int NextProgram(Platform& platform);

// TINY and NEXT.
ProgramRegistry TinyRegistry();

}  // namespace darv::testing
