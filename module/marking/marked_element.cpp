#include "module/marking/marked_element.h"

namespace vlmx {

MarkedElementList PrimaryElementTable;
MarkedElementList SecondaryElementTable;

}  // namespace vlmx
