/*
 * A template gives each link type one static slot; the Install functions write it and the getters
 * read it at each call, so a link installed or removed takes effect at the next call.
 */
#include "plotwindow2d/plot_window_links_2d.h"

namespace quorv {

namespace {

template <class Link>
Link*& Installed() {
  // Returned by reference, so the same function serves to read the slot and to assign it.
  static Link* link = nullptr;
  return link;
}

template <class Link>
Link& InstalledOrClosed() {
  static Link closed;
  Link* link = Installed<Link>();
  return link ? *link : closed;
}

}  // namespace

LoadResultWindowLink2D& LoadResultWindowLink() { return InstalledOrClosed<LoadResultWindowLink2D>(); }
void InstallLoadResultWindowLink(LoadResultWindowLink2D* link) {
  Installed<LoadResultWindowLink2D>() = link;
}

PerBeamWindowLink2D& PerBeamWindowLink() { return InstalledOrClosed<PerBeamWindowLink2D>(); }
void InstallPerBeamWindowLink(PerBeamWindowLink2D* link) { Installed<PerBeamWindowLink2D>() = link; }

LoadWindowsLink2D& LoadWindowsLink() { return InstalledOrClosed<LoadWindowsLink2D>(); }
void InstallLoadWindowsLink(LoadWindowsLink2D* link) { Installed<LoadWindowsLink2D>() = link; }

}  // namespace quorv
