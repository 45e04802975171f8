#pragma once

#include "framework/io/stream_user.h"
#include "framework/util/array.h"

namespace IO {

/// Writes plain text to a stream, with no buffer of its own. Lines end with a line feed alone.
class TextWriter : public StreamWriter {
  PUMO_CLASS(TextWriter, StreamWriter);

 public:
  using StreamWriter::StreamWriter;

  void WriteChar(unsigned char byte) { GetStream()->Write(&byte, 1); }
  void WriteString(std::string_view text) { WriteBytes(text); }
  /// Writes at most 4095 bytes.
  [[gnu::format(printf, 2, 3)]] void WriteFormatted(const char* format, ...);
  void WriteLine(std::string_view text);
  void WriteLines(const Util::Array<Util::String>& lines);
};

}  // namespace IO
