// The section values of the calculator's kinds: dimensions in mm, angles in
// degrees, areas in mm², second moments in cm⁴, moduli in cm³ and torsion
// constants in mm⁴. No widgets; the kind pages show and store what these
// return.
#pragma once

namespace quorv {

// The principal arctangent of y/x in degrees, and ±90 where x is 0 (a 0 mm
// dimension of a typed section) instead of a division by zero.
double AtanDegrees(double y, double x);

// The values of a section turned by an angle: the second moments about the
// horizontal and the vertical axis of the turned picture and the moduli to
// its highest and lowest fibre (absolute values; 0 where a distance is 0).
struct TurnedValues {
  double inertiaY = 0.0, inertiaZ = 0.0, above = 0.0, under = 0.0;
};

// The moment about the turned horizontal axis of a section whose principal
// moments about the unturned axes are iy and iz.
double TurnedInertia(double iy, double iz, double degrees);
// |inertia / distance| with the distance in cm; 0 at a 0 distance.
double ModulusFor(double inertia, double distanceCm);

// A rectangular outline a wide and b high (hollow or solid) turned by the
// angle: the extreme fibres are the highest and lowest of its four corners.
TurnedValues TurnRectangle(double iy, double iz, double a, double b, double degrees);

// St. Venant's torsion constant of a solid a × b rectangle, β·long·short³
// with the series of β over odd n; 0 when a side is 0.
double RectangleTorsion(double a, double b);
// Bredt's constant of a thin-walled rectangular tube of outer size a × b and
// wall t: 4·Am²·t/p over the mid-line; 0 where the mid-line has closed.
double HollowRectangleTorsion(double a, double b, double t);

struct PlainValues {
  double area = 0.0;     // mm²
  double iy = 0.0;       // cm⁴ about the horizontal axis
  double iz = 0.0;       // cm⁴ about the vertical axis
  double w = 0.0;        // cm³ (round sections)
  double torsion = 0.0;  // mm⁴
};
PlainValues HollowRectangleSection(double a, double b, double t);
PlainValues SolidRectangleSection(double a, double b);  // also the flat bar
PlainValues HollowCircleSection(double d, double v);
PlainValues SolidCircleSection(double d);

// Self weight in kg/m of a steel section of the area (mm²).
double SteelWeight(double areaMm2);

// ---- Rolled sections from their catalogue values ------------------------------------

// The catalogue values the rolled pages read (cm, cm², cm⁴, cm³).
struct RolledValues {
  double A = 0.0, Iy = 0.0, Iz = 0.0, Wy = 0.0, Wz = 0.0;
};

// A channel h high with flanges b wide (mm): the centroid s = Iz/Wz from the
// web's back and the fibres of the Part's quadrant rule.
TurnedValues ChannelTurned(const RolledValues& v, double h, double b, double degrees);
// An I-section h × b (mm): one fibre distance for both moduli.
TurnedValues IBeamTurned(const RolledValues& v, double h, double b, double degrees);
// A tee with flange b, height h and thickness t (mm), stem up: the centroid
// e = Iy/Wy (cm) below the stem end.
TurnedValues TeeTurned(const RolledValues& v, double b, double h, double t, double degrees);

// An angle with the leg a drawn vertically, b horizontally, thickness t (mm).
struct AngleAxes {
  double e1 = 0.0, e2 = 0.0;  // centroid distances (cm)
  double iyz = 0.0;           // product of inertia (mm⁴)
  double phi = 0.0;           // principal angle (degrees)
  double i1 = 0.0, i2 = 0.0;  // principal moments (cm⁴)
};
AngleAxes AngleAxesOf(const RolledValues& v, double a, double b, double t);
TurnedValues AngleTurned(const RolledValues& v, double a, double b, double t, double degrees);

}  // namespace quorv
