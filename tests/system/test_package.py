import os
import re
import subprocess
import unittest

from workstation import BIN, PASSWORD, SystemTest


def headings(page):
    """The anchors of a page's headings, as a Markdown viewer makes them."""
    titles = re.findall(r"^#+ (.+)$", re.sub(r"^```.*?^```", "", page.read_text(), flags=re.M | re.S), re.M)
    return {re.sub(r"[^\w\- ]", "", title.lower()).replace(" ", "-") for title in titles}


def broken_links(pages):
    """Each relative link or picture of the pages, outside code, whose file or heading is not where it leads."""
    broken = []
    for page in pages:
        text = re.sub(r"`[^`\n]*`", "", re.sub(r"^```.*?^```", "", page.read_text(), flags=re.M | re.S))
        for target in re.findall(r"\]\(([^)\s]+)\)", text):
            if re.match(r"[a-z]+:", target):
                continue
            path, _, anchor = target.partition("#")
            leads_to = (page.parent / path).resolve() if path else page
            if not leads_to.exists() or anchor and (leads_to.is_dir() or anchor not in headings(leads_to)):
                broken.append(f"{page.name}: {target}")
    return broken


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
        # The guides are read where the package put them: each page that they lead to came with them.
        pages = sorted(usr.rglob("*.md"))
        self.assertLessEqual({"installing.md", "guia-del-digitador.md"}, {page.name for page in pages})
        self.assertEqual(broken_links(pages), [])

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
