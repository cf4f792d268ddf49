#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvane {

// A Java exception, or a call that could not be made.
class JavaError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// A reference that keeps a Java object alive until it is released.
enum class JavaRef : std::uintptr_t {};

// What crosses the bridge. Null and void are std::monostate.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string, JavaRef,
                               std::vector<std::int64_t>, std::vector<std::string>>;
using JavaArguments = std::vector<JavaValue>;

// The platform's side of the bridge. Every reference that it answers is the caller's to release, and whatever fails
// throws JavaError.
class JavaVm {
 public:
  virtual JavaValue Activity() = 0;
  virtual JavaValue New(std::string_view type, const JavaArguments& arguments) = 0;
  virtual JavaValue CallStatic(std::string_view type, std::string_view method, const JavaArguments& arguments) = 0;
  virtual JavaValue Call(JavaRef object, std::string_view method, const JavaArguments& arguments) = 0;
  virtual JavaValue Field(JavaRef object, std::string_view name) = 0;
  virtual void Release(JavaRef object) noexcept = 0;

 protected:
  ~JavaVm() = default;
};

// An answer from Java. It releases the object that it may refer to, so that no path leaks one.
class JavaObject {
 public:
  JavaObject(JavaVm& vm, JavaValue value) : vm(vm), value(std::move(value)) {}
  JavaObject(const JavaObject&) = delete;
  ~JavaObject();

  JavaObject Call(std::string_view method, const JavaArguments& arguments = {}) const;
  JavaObject Field(std::string_view name) const;

  // Lends the object to a call as one of its arguments.
  JavaRef Ref() const { return As<JavaRef>(); }

  template <typename T>
  T As() const {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw JavaError(std::holds_alternative<std::monostate>(value) ? "null reference" : "answer of another type");
  }

 private:
  JavaVm& vm;
  JavaValue value;
};

// The way into Android's Java services, by name. Without a machine behind it every call throws JavaError.
class JavaBridge {
 public:
  explicit JavaBridge(JavaVm* vm = nullptr) : vm(vm) {}

  bool IsConnected() const { return vm != nullptr; }

  JavaObject Activity() const;
  JavaObject New(std::string_view type, const JavaArguments& arguments = {}) const;
  JavaObject CallStatic(std::string_view type, std::string_view method, const JavaArguments& arguments) const;

 private:
  JavaVm& Vm() const;

  JavaVm* vm;
};

}  // namespace korvane
