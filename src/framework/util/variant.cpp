/*
 * Keeps one value in a std::variant and gives it back by kind. Each Set assigns its argument,
 * which switches the active alternative and with it the code that GetType reports. The getters go
 * through Get, which converts nothing, so an int 3 read with GetFloat gives 0.
 */
#include "framework/util/variant.h"

namespace Util {

Variant::Variant() = default;
Variant::Variant(const Variant& other) = default;
Variant::Variant(Variant&& other) noexcept = default;
Variant& Variant::operator=(const Variant& other) = default;
Variant& Variant::operator=(Variant&& other) noexcept = default;
Variant::~Variant() = default;

void Variant::Delete() { m_value = std::monostate(); }

void Variant::Set(int value) { m_value = value; }
void Variant::Set(float value) { m_value = value; }
void Variant::Set(bool value) { m_value = value; }
void Variant::Set(Math::float2 value) { m_value = value; }
void Variant::Set(Math::float3 value) { m_value = value; }
void Variant::Set(Math::float4 value) { m_value = value; }
// Without this overload a string literal would be stored as a bool, because the built-in
// conversion from pointer to bool beats String's constructor.
void Variant::Set(const char* value) { m_value = String(value); }
void Variant::Set(String value) { m_value = std::move(value); }
void Variant::Set(const Math::matrix44& value) { m_value = value; }
void Variant::Set(Blob value) { m_value = std::move(value); }
void Variant::Set(Core::RefCount* value) { m_value = SmartPtr<Core::RefCount>(value); }

int Variant::GetInt() const { return Get<int>(); }
float Variant::GetFloat() const { return Get<float>(); }
bool Variant::GetBool() const { return Get<bool>(); }
Math::float2 Variant::GetFloat2() const { return Get<Math::float2>(); }
Math::float3 Variant::GetFloat3() const { return Get<Math::float3>(); }
Math::float4 Variant::GetFloat4() const { return Get<Math::float4>(); }
// Refers into this variant while it holds a String, so don't keep the reference across a later Set
// or Delete.
const String& Variant::GetString() const { return Get<String>(); }
Core::RefCount* Variant::GetObject() const { return Get<SmartPtr<Core::RefCount>>(); }

}  // namespace Util
