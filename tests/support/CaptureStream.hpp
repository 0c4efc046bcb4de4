#ifndef PENDRIC_TESTS_CAPTURE_STREAM_HPP
#define PENDRIC_TESTS_CAPTURE_STREAM_HPP

#include <ostream>
#include <sstream>
#include <string>

// Redirects a standard stream (std::cerr by default) into a string for the
// lifetime of the object.
class CaptureStream
{
public:
  explicit
  CaptureStream (std::ostream& os)
      : os_ (os), old_ (os.rdbuf (buffer_.rdbuf ()))
  {
  }

  ~CaptureStream ()
  {
    os_.rdbuf (old_);
  }

  std::string
  text () const
  {
    return buffer_.str ();
  }

  void
  clear ()
  {
    buffer_.str ("");
  }

private:
  std::ostream& os_;
  std::ostringstream buffer_;
  std::streambuf* old_;
};

#endif
