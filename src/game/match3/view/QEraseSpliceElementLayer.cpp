/*
 * Forwards cell changes on a page to a ground mesh on the same object, which draws them as one
 * surface. Awake finds or creates that mesh, so it has to run before any other call. Init must
 * come next, because the size is 0 by 0 until then and every cell counts as outside.
 */
#include "game/match3/view/QEraseSpliceElementLayer.h"

#include "engine/scene/GameObject.h"
#include "game/match3/view/QEraseGroundMesh.h"
#include "game/match3/view/QEraseViewSpace.h"

namespace QMatch3 {

void QEraseSpliceElementLayer::Awake() {
    QComponentBase::Awake();
    // A mesh component already on the object is used as it is; one is added only when there is
    // none.
    QEraseGroundMesh* mesh = Owner().GetComponent<QEraseGroundMesh>();
    if (!mesh) mesh = &Owner().AddComponent<QEraseGroundMesh>();
    _groundMesh = mesh;
}

QEraseGroundMesh* QEraseSpliceElementLayer::groundMesh() const { return _groundMesh.Get(); }

void QEraseSpliceElementLayer::Init(int width, int height, int order) {
    _width = width;
    _height = height;
    _groundMesh->InitMap(width, height, static_cast<int>(kCellSize),
                         std::make_shared<QUVElementAdapter>(hasDecoration));
    _groundMesh->SetSorting("Element", order);
}

void QEraseSpliceElementLayer::AddElement(QCoordinate coordinate) { UpdateCoordinate(coordinate, true); }

void QEraseSpliceElementLayer::UpdateCoordinate(QCoordinate coordinate, bool hasElement) {
    // Cells outside the map are ignored; on a map 9 wide, x may be 0 to 8.
    if (!Inside(coordinate)) return;
    _groundMesh->SetPiece(coordinate.x, coordinate.y, hasElement);
    _groundMesh->UpdateMesh();
}

void QEraseSpliceElementLayer::ClearMap() {
    _groundMesh->CleanMesh();
    _groundMesh->UpdateMesh();
}

void QEraseSpliceElementLayer::SetDisplayArea(const glm::vec4& rect) { _groundMesh->SetDisplayArea(rect); }

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseSpliceElementLayer, "QMatch3.QEraseSpliceElementLayer", QComponentBase)
