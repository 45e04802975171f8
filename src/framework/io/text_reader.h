#pragma once

#include "framework/io/stream_user.h"
#include "framework/util/array.h"

namespace IO {

/// Reads a stream as plain text. Lines end at a line feed; a carriage return is a byte like any other.
class TextReader : public StreamReader {
  PUMO_CLASS(TextReader, StreamReader);

 public:
  using StreamReader::StreamReader;

  /// 0 at the end of the stream.
  unsigned char ReadChar();
  /// The next line, without its line feed.
  Util::String ReadLine();
  Util::Array<Util::String> ReadAllLines();
  /// The text from the start of the stream up to its first zero byte.
  Util::String ReadAll();
};

}  // namespace IO
