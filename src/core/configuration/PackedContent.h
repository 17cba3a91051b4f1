#pragma once

namespace Orvex::Core {

/// Makes the content that is packed with the applications readable as resources: the documents under "Data/", the
/// models under "Models/" and the videos under "Videos/". Call once, from main. Without the file, nothing is packed.
void MountPackedContent();

} // namespace Orvex::Core
