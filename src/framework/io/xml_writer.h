#pragma once

#include <memory>

#include "framework/io/stream_user.h"
#include "framework/io/value_text.h"

class TiXmlDocument;
class TiXmlElement;

namespace IO {

/// Builds a document element by element, and prints it to the stream at Close, indented by four blanks. With no element
/// begun, the calls that need one do nothing.
class XmlWriter : public StreamWriter {
  PUMO_CLASS(XmlWriter, StreamWriter);

 public:
  explicit XmlWriter(const SmartPtr<Stream>& stream = nullptr);
  ~XmlWriter() override;

  bool Open() override;
  void Close() override;

  // Each BeginNode has its EndNode. What is written in between goes into that element.
  bool BeginNode(const Util::String& name);
  void EndNode();
  void WriteContent(const Util::String& text);
  void WriteComment(const Util::String& text);

  // Attributes. Setting one again replaces its value.
  void SetString(const Util::String& name, const Util::String& value);
  void SetBool(const Util::String& name, bool value) { SetString(name, ToText(value)); }
  void SetInt(const Util::String& name, int value) { SetString(name, ToText(value)); }
  void SetFloat(const Util::String& name, float value) { SetString(name, ToText(value)); }
  void SetFloat2(const Util::String& name, const Math::float2& value) { SetString(name, ToText(value)); }
  void SetFloat3(const Util::String& name, const Math::float3& value) { SetString(name, ToText(value)); }
  void SetFloat4(const Util::String& name, const Math::float4& value) { SetString(name, ToText(value)); }
  void SetMatrix44(const Util::String& name, const Math::matrix44& value) { SetString(name, ToText(value)); }

 private:
  std::unique_ptr<TiXmlDocument> m_document;
  TiXmlElement* m_current = nullptr;
};

}  // namespace IO
