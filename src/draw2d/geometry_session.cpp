/*
 * Holds the one GeometrySession, built on the first call and shared by all callers.
 */
#include "draw2d/geometry_session.h"

namespace quorv {

GeometrySession& AppGeometrySession() {
  static GeometrySession session;
  return session;
}

}  // namespace quorv
