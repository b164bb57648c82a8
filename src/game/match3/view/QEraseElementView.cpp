#include "game/match3/view/QEraseElementView.h"

#include "engine/anim/Sequence.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/levelflow/QEraseManager.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/view/QEraseElementPool.h"
#include "game/match3/view/QEraseElementRigidBody.h"
#include "game/match3/view/QEraseSpliceElementLayer.h"
#include "game/match3/view/QEraseViewSpace.h"

namespace QMatch3 {

void QEraseElementView::Awake() {
    QEraseBaseView::Awake();
    _body = Owner().GetComponent<QEraseElementRigidBody>();
    _anchor = Owner().Find("anchor");
    _content = Owner().Find("anchor/content");
    _root = Owner().Find("anchor/content/root");
}

QEraseSpliceElementLayer* QEraseElementView::elementViewLayer() const { return _elementGroundLayer.Get(); }
QEraseElementRigidBody* QEraseElementView::body() const { return _body.Get(); }
engine::Transform* QEraseElementView::anchor() const { return _anchor ? &_anchor->GetTransform() : nullptr; }
engine::Transform* QEraseElementView::content() const {
    return _content ? &_content->GetTransform() : nullptr;
}
engine::Transform* QEraseElementView::root() const { return _root ? &_root->GetTransform() : nullptr; }

void QEraseElementView::InitElement(const std::shared_ptr<QEraseElement>& element) {
    _element = element;
    _isPlaySwapAnimation = false;
    _isPlayBounceAnimation = false;
    SetAlpha(1.0f);
}

void QEraseElementView::SetGroundLayer(QEraseSpliceElementLayer* layer) {
    _elementGroundLayer = layer;
    if (_element) ShowInGroundLayer(_element->coordinate(), true);
}

void QEraseElementView::ShowInGroundLayer(QCoordinate coordinate, bool show) {
    if (QEraseSpliceElementLayer* layer = _elementGroundLayer.Get())
        layer->UpdateCoordinate(coordinate, show);
}

glm::vec2 QEraseElementView::CoordinateToPostion(QCoordinate coordinate) {
    return CellCenter(static_cast<float>(coordinate.x), static_cast<float>(coordinate.y));
}

void QEraseElementView::SetPosition(QCoordinate coordinate) {
    GetTransform().SetLocalPosition(glm::vec3(CoordinateToPostion(coordinate), 0.0f));
}

void QEraseElementView::SetPosition(glm::vec2 local) {
    GetTransform().SetLocalPosition(glm::vec3(local, 0.0f));
}

void QEraseElementView::SetVisible(bool visible) { Owner().SetActive(visible); }

glm::vec3 QEraseElementView::GetPosition() const {
    return _root ? _root->GetTransform().Position() : glm::vec3(0.0f);
}

engine::TweenPtr QEraseElementView::DoAlpha(float, float to, float) {
    SetAlpha(to);
    return nullptr;
}

void QEraseElementView::DoBounce(glm::vec2, glm::vec2, float) {}

void QEraseElementView::EndBounce() {
    if (_bounceSequence) {
        _bounceSequence->Kill(false);
        _bounceSequence.reset();
    }
    _isPlayBounceAnimation = false;
}

void QEraseElementView::Reset() {
    EndBounce();
    _isPlaySwapAnimation = false;
}

void QEraseElementView::Release(bool useCache) {
    ShowInGroundLayer(_element ? _element->coordinate() : QCoordinate::invalid, false);
    // The model must never reach a view that went back to the pool.
    if (_element && _element->view == this) _element->view = nullptr;
    const std::string templateName = _element ? QEraseManager::GetElementPrefab(*_element) : std::string();
    _element.reset();
    _elementGroundLayer = nullptr;
    if (useCache) {
        if (QEraseElementPool* pool = QEraseElementPool::Instance()) {
            pool->Put(this, templateName);
            return;
        }
    }
    engine::Destroy(Owner());
}

}  // namespace QMatch3

POMVALE_COMPONENT(QMatch3::QEraseElementView, "QMatch3.QEraseElementView", QMatch3::QEraseBaseView)
