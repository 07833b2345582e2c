#pragma once
// An output stream that hands each whole line it is given to a function, without its newline: the web
// host's way of sending the debug log and a script's output to the page, which takes lines.
#include <functional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace tav::app::web {

class LineSink : public std::ostream {
  public:
    using Receiver = std::function<void(std::string_view)>;
    explicit LineSink(Receiver receiver);
    /// A last line without its newline is handed on too.
    ~LineSink() override;

  private:
    class Buffer : public std::streambuf {
      public:
        explicit Buffer(Receiver receiver) : _receiver(std::move(receiver)) {}
        void finish();

      protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* s, std::streamsize n) override;

      private:
        Receiver _receiver;
        std::string _line;
    };
    Buffer _buffer;
};

} // namespace tav::app::web
