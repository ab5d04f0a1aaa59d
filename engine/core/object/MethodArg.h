#pragma once
#include <string>
#include <variant>

namespace engine {

class Object;

// The one argument a named method may take: none, an int, a float, a text or an object.
using MethodArg = std::variant<std::monostate, int, float, std::string, Object*>;

}  // namespace engine
