#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// The readable class name of a type or of an object's dynamic type, for log lines.
std::string DemangledName(const std::type_info& type);

template <class T>
std::string TypeName(const T& object) {
  return DemangledName(typeid(object));
}

}  // namespace engine
