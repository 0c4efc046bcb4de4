/*
 * Writes each record to standard error as file, line and text, flushes it, and adds one to the
 * total for its kind.
 */
#include "Norvane/CompilerElements/Diagnostic.hpp"

#include <iostream>

namespace Diagnostic
{
  Stream& Stream::
  operator<< (Record const& record)
  {
    std::cerr << record.file () << ":" << record.line () << ": "
              << record.text () << std::endl;

    switch (record.kind ())
    {
    case Record::Kind::INFO:    ++info_count_;    break;
    case Record::Kind::WARNING: ++warning_count_; break;
    case Record::Kind::ERROR:   ++error_count_;   break;
    }

    return *this;
  }
}
