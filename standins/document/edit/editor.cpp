#include "standins/document/edit/editor.h"
