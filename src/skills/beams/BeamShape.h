#pragma once

namespace ink {

class BoxCollider;
class Contacts;
class LineRenderer;
class Node;

/// The geometry that the beams share.
namespace BeamShape {

/// 1, or -1 for a mirrored node.
float Facing(const Node& node);
/// Lays the box from its node's origin to `length` units ahead.
void FitBox(BoxCollider& box, float length);
void FitLine(LineRenderer& line, const Node& from, const Node& to);
/// The query met a fighter's body.
bool HasBody(const Contacts& contacts);

}  // namespace BeamShape
}  // namespace ink
