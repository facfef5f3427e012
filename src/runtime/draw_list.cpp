/*
 * Flattens a tree of clips, or of blueprints, into a list of sprites. Each parent goes in before
 * its children, so the children draw over it. Pose and detail go down the tree apart: the pose
 * follows the moment, while detail is a product of blueprint values alone.
 */
#include "runtime/draw_list.h"

namespace traybien {
namespace {

/// Shrinks a held button a little towards its middle.
Pose dipped(Pose pose, Point middle) {
  constexpr double dip = 0.94;
  pose.x = middle.x + (pose.x - middle.x) * dip;
  pose.y = middle.y + (pose.y - middle.y) * dip;
  pose.scaleX *= dip;
  pose.scaleY *= dip;
  return pose;
}

struct Walk {
  DrawList& list;
  double share;
  const Clip* held;

  void visit(const Clip& clip, const Pose& parent, double parentDetail) const {
    Pose pose = clip.poseAt(share).within(parent);
    // Scale and alpha multiply down the tree, so nothing below this clip could show either.
    if (pose.collapsed() || pose.alpha <= 0) {
      return;
    }
    if (&clip == held && clip.blueprint().press == Blueprint::Press::button) {
      // Done before the children are visited, so they shrink along with their button.
      pose = dipped(pose, clip.bounds().centre());
    }
    const double detail = parentDetail * clip.blueprint().detail();
    if (!std::holds_alternative<std::monostate>(clip.look())) {
      list.push_back({clip.look(), pose, detail});
    }
    for (const auto& child : clip.children()) {
      if (child->visible() && child->blueprint().isOn(clip.frame())) {
        visit(*child, pose, detail);
      }
    }
  }
};

}  // namespace

void appendShown(DrawList& list, const Clip& root, double share, const Clip* held) {
  Walk{list, share, held}.visit(root, Pose{}, 1);
}

void appendAll(DrawList& list, const Blueprint& root, double detail) {
  detail *= root.detail();
  if (!std::holds_alternative<std::monostate>(root.look)) {
    list.push_back({root.look, Pose{}, detail});
  }
  for (const auto& child : root.children) {
    appendAll(list, *child, detail);
  }
}

}  // namespace traybien
