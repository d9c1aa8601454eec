import os
import subprocess
import unittest

from workstation import BIN, PASSWORD, SystemTest


class Package(SystemTest):
    def test_the_debian_package_installs_and_runs_an_office_away_from_the_source_tree(self):
        subprocess.run(["cpack", "--config", BIN.parent / "CPackConfig.cmake", "-B", self.folder], check=True)
        [package] = self.folder.glob("quorvane_*.deb")
        needs = subprocess.run(["dpkg-deb", "--field", package, "Depends"], check=True, capture_output=True, text=True)
        self.assertRegex(needs.stdout, "libqt6widgets6.*libzip4")
        # The narrow face of a wide table's figures comes with this package, not with fonts-liberation2.
        self.assertRegex(needs.stdout, r"\bfonts-liberation\b(?!2)")
        fonts = subprocess.run(["dpkg", "-L", "fonts-liberation"], check=True, capture_output=True, text=True)
        self.assertIn("LiberationSansNarrow-Regular.ttf", fonts.stdout)
        subprocess.run(["dpkg-deb", "--extract", package, self.folder / "root"], check=True)
        usr = self.folder / "root/usr"
        self.assertTrue((usr / "share/icons/hicolor/48x48/apps/quorvane.png").exists())

        office = self.folder / "oficina"
        subprocess.run([usr / "bin/quorvane-setup", office, "--catalogs", usr / "share/quorvane/catalogos"], check=True,
                       cwd="/", env=os.environ | {"QUORVANE_CLAVE": PASSWORD})
        clerk = self.workstation()
        clerk.start(office, usr / "bin/quorvane")
        clerk.wait_for("conf_ini2")
        clerk.keys("{Down}{Alt+G}\n\n{Alt+S}")
        clerk.log_in()
        clerk.keys("{Alt+C}{Down}{Right}{Up}\n")
        clerk.wait_for("frmconcie10")


if __name__ == "__main__":
    unittest.main()
