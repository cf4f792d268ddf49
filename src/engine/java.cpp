/*
 * Wraps each answer from the platform's JavaVm in a JavaObject, which carries the machine along so
 * that it can make further calls and release its reference at the end. The machine must therefore
 * outlive those objects.
 */
#include "engine/java.h"

namespace korvane {

JavaObject::~JavaObject() {
  // Only a reference has something to release. As would throw here for any other answer.
  if (const auto* object = std::get_if<JavaRef>(&value)) vm.Release(*object);
}

JavaObject JavaObject::Call(std::string_view method, const JavaArguments& arguments) const {
  return {vm, vm.Call(Ref(), method, arguments)};
}

JavaObject JavaObject::Field(std::string_view name) const {
  return {vm, vm.Field(Ref(), name)};
}

JavaObject JavaBridge::Activity() const {
  return {Vm(), Vm().Activity()};
}

JavaObject JavaBridge::New(std::string_view type, const JavaArguments& arguments) const {
  return {Vm(), Vm().New(type, arguments)};
}

JavaObject JavaBridge::CallStatic(std::string_view type, std::string_view method,
                                  const JavaArguments& arguments) const {
  return {Vm(), Vm().CallStatic(type, method, arguments)};
}

JavaVm& JavaBridge::Vm() const {
  if (!vm) throw JavaError("no Java on this platform");
  return *vm;
}

}  // namespace korvane
