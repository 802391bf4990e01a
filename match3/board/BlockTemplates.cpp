#include "match3/board/BlockTemplates.h"

#include <array>


