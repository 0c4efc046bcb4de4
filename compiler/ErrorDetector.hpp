#ifndef PENDRIC_ERROR_DETECTOR_HPP
#define PENDRIC_ERROR_DETECTOR_HPP

#include <ostream>
#include <streambuf>

// Watches a stream while the front end runs: any character written through
// it marks the input as failed. Keeps no buffer, so every character reaches
// overflow or xsputn and goes straight on to the previous buffer.
class ErrorDetector : public std::streambuf
{
public:
  explicit
  ErrorDetector (std::streambuf& prev)
      : error_ (false), prev_ (prev)
  {
  }

  virtual ~ErrorDetector () {}

  bool
  error () const
  {
    return error_;
  }

protected:
  virtual int_type
  overflow (int_type c)
  {
    // The end-of-file value is a flush request, not a character.
    if (traits_type::eq_int_type (c, traits_type::eof ()))
      return traits_type::not_eof (c);

    error_ = true;
    return prev_.sputc (traits_type::to_char_type (c));
  }

  // A run goes on whole: standard error writes each call it is handed at
  // once, so a character at a time would be a write each.
  virtual std::streamsize
  xsputn (char_type const* s, std::streamsize n)
  {
    if (n > 0) error_ = true;
    return prev_.sputn (s, n);
  }

  virtual int
  sync ()
  {
    return prev_.pubsync ();
  }

private:
  bool error_;
  std::streambuf& prev_;
};

// Installs a buffer on a stream and puts the previous one back when it goes,
// before the buffer itself is destroyed (declare it after the buffer).
class StreamBufferSwap
{
public:
  StreamBufferSwap (std::ostream& os, std::streambuf& sb)
      : os_ (os), prev_ (os.rdbuf (&sb))
  {
  }

  ~StreamBufferSwap ()
  {
    os_.rdbuf (prev_);
  }

private:
  StreamBufferSwap (StreamBufferSwap const&);
  StreamBufferSwap& operator= (StreamBufferSwap const&);

private:
  std::ostream& os_;
  std::streambuf* prev_;
};

#endif
