// Internet play's TCP connections through Qt Network, installed for the
// lifetime of the returned object.
#pragma once

#include <memory>

namespace ui::qt {

class QtNetServices {
 public:
  QtNetServices();
  ~QtNetServices();
  QtNetServices(const QtNetServices&) = delete;
  QtNetServices& operator=(const QtNetServices&) = delete;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ui::qt
