#include "platform/ui/TextLabel.h"
