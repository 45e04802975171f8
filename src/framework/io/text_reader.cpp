/*
 * Pulls characters, lines or whole texts out of a stream byte by byte or in one go; ReadLine and
 * ReadAllLines carry on from the current position, while ReadAll goes back to the start.
 */
#include "framework/io/text_reader.h"

namespace IO {

PUMO_REGISTER(IO::TextReader);

unsigned char TextReader::ReadChar() {
  unsigned char byte = 0;
  if (GetStream()->Read(&byte, 1) != 1) SetFailed();
  return byte;
}

Util::String TextReader::ReadLine() {
  Util::String line;
  char byte = 0;
  while (!Eof()) {
    if (GetStream()->Read(&byte, 1) != 1) {
      if (!Eof()) SetFailed();
      break;
    }
    if (byte == '\n') break;
    // Zero bytes are dropped without ending the line: "a", zero, "b" reads as "ab".
    if (byte != '\0') line.AppendRange(&byte, 1);
  }
  return line;
}

Util::Array<Util::String> TextReader::ReadAllLines() {
  Util::Array<Util::String> lines;
  // A file that cannot be read never reaches its end.
  while (!Eof() && !HasFailed()) lines.Append(ReadLine());
  return lines;
}

Util::String TextReader::ReadAll() {
  if (GetStream()->GetSize() < 1) return {};
  GetStream()->Seek(0, Stream::ENUM_SEEK_ORIGIN::Begin);
  return ReadRest().c_str();
}

}  // namespace IO
