#ifndef CODE_GENERATION_KIT_INDENTATION_IMPLANTER_HPP
#define CODE_GENERATION_KIT_INDENTATION_IMPLANTER_HPP

#include <ostream>

#include "CodeGenerationKit/Indentation/Buffer.hpp"

namespace Indentation
{
  // For its lifetime, everything written to the stream passes through the
  // filter into the buffer the stream had before.
  template <template <typename> class Filter, typename C = char>
  class Implanter
  {
  public:
    explicit
    Implanter (std::basic_ostream<C>& os)
        : os_ (os),
          previous_ (os.rdbuf ()),
          from_ (*previous_),
          filter_ (from_),
          to_ (filter_)
    {
      os_.rdbuf (&to_);
    }

    // Hands the filter the text still in the stream buffer, pushes out
    // what the filter holds and gives the stream its buffer back. Handing
    // the buffer back clears the stream's state, so the state it reached
    // while filtered is carried over, and a failed final flush marks it
    // bad: a truncated file must not look complete.
    ~Implanter ()
    {
      bool failed (false);

      try
      {
        if (!to_.drain ()) failed = true;
        filter_.unbuffer ();
      }
      catch (...)
      {
        failed = true;
      }

      std::ios_base::iostate state (os_.rdstate ());
      if (failed) state |= std::ios_base::badbit;

      os_.rdbuf (previous_);

      try
      {
        os_.setstate (state);
      }
      catch (...)
      {
        // The stream asked for exceptions; the state is set all the same.
      }
    }

    // The filter, once it has been handed what the stream wrote; a
    // refusal then marks the stream bad, as it would have while writing.
    Filter<C>&
    filter ()
    {
      if (!to_.drain ()) os_.setstate (std::ios_base::badbit);
      return filter_;
    }

  private:
    Implanter (Implanter const&);
    Implanter& operator= (Implanter const&);

  private:
    std::basic_ostream<C>& os_;
    std::basic_streambuf<C>* previous_;
    FromStreamBufAdapter<C> from_;
    Filter<C> filter_;
    ToStreamBufAdapter<C> to_;
  };
}

#endif
