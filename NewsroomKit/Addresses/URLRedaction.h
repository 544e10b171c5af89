#pragma once

#include <string>
#include <string_view>

namespace kit {

/// Replaces credentials in the addresses of a text by "…", so that logs, reports and exports can be
/// shown to others:
///
/// - user information ("https://user:word@host/" becomes "https://…@host/"),
/// - values of query items and fragments whose names say so ("token", "api_key", "sid"),
/// - values and pieces of paths that look random, as private podcast feeds have them, also
///   inside an address that is escaped in a value.
///
/// Slugs, dates, numbers of stories and YouTube's ids of channels and playlists stay. A word
/// of the text counts as an address when it holds "://", "/" or "?"; all other text stays
/// byte for byte. Masking twice changes nothing.
std::string maskedSecrets(std::string_view text);

/// Replaces only user names and passwords, in addresses that have a scheme. For links of stories
/// wherever they are shown, exported or logged: the rest of such a link identifies the page. The
/// stored link keeps its password, and a browser receives it.
std::string maskedLogins(std::string_view text);

/// maskedSecrets would change the address.
bool carriesSecret(std::string_view url);

}  // namespace kit
