/*
 * Holds two constant strand shapes, 20 x 0.15 = 3.0 and 7 x 0.13 = 0.91 units long, each built on
 * first call.
 */
#include "hair/strand_template.h"

namespace salon {

const StrandTemplate& StrandTemplate::Long() {
  static const StrandTemplate t{"strand_long", 20, 0.15f, 8.0f, 12.0f, 240.0f, 0.18f, 0.12f};
  return t;
}

const StrandTemplate& StrandTemplate::Short() {
  static const StrandTemplate t{"strand_short", 7, 0.13f, 8.0f, 12.0f, 240.0f, 0.16f, 0.10f};
  return t;
}

}  // namespace salon
