// Work beside the calling thread, where a thread can be had.
#ifndef TARSIL_MEM_THREAD_H_
#define TARSIL_MEM_THREAD_H_

#include <system_error>
#include <thread>
#include <utility>

namespace tarsil::mem {

// Aside runs one piece of work on a thread of its own. Where the system
// starts no more threads the work is not lost: Start says so and the caller
// does it another way, or StartOrRun does it at once. The destructor waits
// for the work, so whatever it uses must outlive the Aside.
class Aside {
 public:
  Aside() = default;
  Aside(const Aside&) = delete;
  Aside& operator=(const Aside&) = delete;
  ~Aside() { Join(); }

  // Start runs f on a new thread and reports whether one was started; when
  // not, f has not run.
  template <class F>
  bool Start(F&& f) {
    try {
      t_ = std::thread(std::forward<F>(f));
    } catch (const std::system_error&) {
      return false;
    }
    return true;
  }

  // StartOrRun runs f on a new thread, or here and now when none can be
  // started.
  template <class F>
  void StartOrRun(F&& f) {
    if (!Start(f)) f();
  }

  // Running reports whether a started thread has not been joined yet.
  bool Running() const { return t_.joinable(); }

  // Join waits for the work of a started thread; nothing when none runs.
  void Join() {
    if (t_.joinable()) t_.join();
  }

 private:
  std::thread t_;
};

}  // namespace tarsil::mem

#endif  // TARSIL_MEM_THREAD_H_
