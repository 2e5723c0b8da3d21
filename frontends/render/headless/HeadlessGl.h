// An OpenGL ES 3 context without any display, through EGL's surfaceless platform on Mesa (llvmpipe
// where there is no GPU): current on the thread that opens it, for as long as it lives.
#pragma once

#include <memory>
#include <string>

namespace render {

class HeadlessGl {
 public:
  // Null, with the reason in `error`, when EGL has no surfaceless platform or no ES 3 context.
  static std::unique_ptr<HeadlessGl> Open(std::string& error);
  ~HeadlessGl();
  HeadlessGl(const HeadlessGl&) = delete;
  HeadlessGl& operator=(const HeadlessGl&) = delete;

  // The driver's name for the GPU ("llvmpipe (LLVM 15.0.6, 256 bits)").
  std::string Device() const;

 private:
  HeadlessGl(void* display, void* context) : display_(display), context_(context) {}

  void* display_;
  void* context_;
};

}  // namespace render
