/*
 * Keeps one shared list of enabled renderers, in the order they were enabled.
 */
#include "platform/render/MeshRenderer.h"

namespace Orvex {

namespace {

std::vector<MeshRenderer*> visibleRenderers;

} // namespace

const std::vector<MeshRenderer*>& MeshRenderer::Visible() {
    return visibleRenderers;
}

MeshRenderer::~MeshRenderer() {
    // Does nothing if OnDisable has already run; otherwise it prevents a dangling pointer.
    std::erase(visibleRenderers, this);
}

void MeshRenderer::OnEnable() {
    visibleRenderers.push_back(this);
}

void MeshRenderer::OnDisable() {
    std::erase(visibleRenderers, this);
}

} // namespace Orvex
