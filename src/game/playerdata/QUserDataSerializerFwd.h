#pragma once

// Names the serializer's templates for record headers, which hold a serializer without the JSON
// header.
template <typename T>
struct QUserDataField;
template <typename T>
class QUserDataSerializer;
