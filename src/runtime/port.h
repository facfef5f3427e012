#pragma once

namespace traybien {

/// The base of every interface to the outside: held by reference, never copied.
class Port {
public:
  Port() = default;
  Port(const Port&) = delete;
  Port& operator=(const Port&) = delete;
  virtual ~Port() = default;
};

}  // namespace traybien
