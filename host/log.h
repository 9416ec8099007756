// The application log and the per-user data directory.
//
// log() appends one time-stamped entry to ~/.quillmere_app/app.log, opening and
// closing the file for each entry, and echoes the message to standard output.
// It never fails and may be called from any thread; whole calls are serialised
// by the log lock, and no other lock is ever taken while it is held. A log grown
// past 1,000,000 bytes is deleted at start-up, and one grown past 2,000,000 bytes
// by the next entry while the program runs, so it never grows much beyond that.
#pragma once

#include <string>

namespace quillmere {

// The data directory and the log file; fixed by prepare_data_dir().
const std::string& log_dir();
const std::string& log_path();

// Fixes the paths from the home directory and creates the data directory with
// its parents. Throws std::runtime_error when it cannot be created.
void prepare_data_dir();

// Deletes the log when it is larger than 1,000,000 bytes; ignores every failure.
void trim_log();

void log(const std::string& msg);

// The message of a failure followed by its stack trace on the next lines.
std::string with_stack_trace(const std::string& message);

}  // namespace quillmere
