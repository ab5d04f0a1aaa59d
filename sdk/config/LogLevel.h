#pragma once

namespace zorvat {

// A value below Error (a remote level that failed to parse) silences every gated line.
enum class LogLevel : int { Error = 0, Warning = 1, Info = 2, Debug = 3 };

}  // namespace zorvat
