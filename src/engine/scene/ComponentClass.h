#pragma once

#include "engine/scene/ComponentRegistry.h"

#include <typeinfo>

namespace engine {

// Declares a component class's fields and methods once, next to the class:
//
//   class QGameEnergyDialog : public QGameDialogBase {
//   public:
//       static void Describe(engine::ClassBuilder<QGameEnergyDialog>& c) {
//           c.Field("energyNum", &QGameEnergyDialog::energyNum);
//           c.Method("OnFillFull", &QGameEnergyDialog::OnFillFull);
//       }
//       ...
//   };
//   // in the .cpp:
//   POMVALE_COMPONENT(QGameEnergyDialog, "QGameEnergyDialog", QGameDialogBase)
//
// Field types map to a FieldKind through FieldCodec<T>; the engine provides codecs for numbers,
// text, vectors, colours, enums with name tables, Refs, lists of those and asset handles.
template <typename T>
class ClassBuilder;

template <typename Value, typename Enable = void>
struct FieldCodec;  // specialised per value type: Kind(), Detail(), Read(json, ctx), Write(value, ctx)

}  // namespace engine
