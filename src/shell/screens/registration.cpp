/*
 * Pairs each screen name with what builds that screen, handing the site on to those that read it.
 */
#include "shell/screens/registration.h"

#include "shell/screens/about_screen.h"
#include "shell/screens/profiles_screen.h"
#include "shell/screens/site_screen.h"
#include "shell/screens/users_screen.h"
#include "shell/screens/wallpaper_screen.h"

namespace quorvane::shell {

void registerScreens(forms::Registry& registry, site::Site& site) {
    registry.add<UsersScreen>("usuariosdisa", site);
    registry.add<ProfilesScreen>("perfil", site);
    registry.add<SiteScreen>("confini2", site);
    registry.add<WallpaperScreen>("cambiafondo", site);
    // AboutScreen is built from the desk alone, so it brings its own factory.
    registry.add("acerca", [](forms::Desk& desk) { return std::make_unique<AboutScreen>(desk); });
}

} // namespace quorvane::shell
