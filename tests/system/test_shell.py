import os
import subprocess
import unittest

from workstation import PASSWORD, Installation, SystemTest, wait_until


def read_only(mounted, directory=None):
    """A command that runs a program in the directory, with that directory or a file mounted read-only, as a share can
    be, for that program alone. As root no permission bit stops a write, so nothing less tells whether the program
    really tries the file."""
    namespace = ["unshare", "--mount"] + (["--map-root-user"] if os.geteuid() else [])
    if subprocess.run([*namespace, "true"], stderr=subprocess.DEVNULL).returncode:
        raise unittest.SkipTest("this machine lets no process mount a directory read-only for itself")
    command = 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" "$1" && cd "$2" && exec "$3"'
    return [*namespace, "sh", "-c", command, "sh", str(mounted), str(directory or mounted)]


def as_login(user, *groups):
    """A command that runs a program as another login, of those numbers, as a clerk's own login would."""
    if os.geteuid():
        raise unittest.SkipTest("only root can start a program as another login")
    return ["setpriv", f"--reuid={user}", f"--regid={user}",
            f"--groups={','.join(map(str, groups))}" if groups else "--clear-groups"]


def open_to_others(path):
    """What in the folder, and the folder itself, another login than its owner and group may read, write or enter."""
    return [str(each) for each in [path, *path.rglob("*")] if each.lstat().st_mode & 0o007]


class Shell(SystemTest):
    def test_from_a_new_installation_to_a_client_that_works_on_its_data(self):
        server = Installation(self.folder / "Servidor Año")
        written = set(server.read_independently())
        self.assertLessEqual({"rutadatos", "parametro", "usuario", "perfil", "nacidviv", "defunciones", "catcie10",
                              "cie10/catcie10"}, written)
        admin = self.workstation()
        admin.start(server.path)
        admin.wait_for("conf_ini2")
        admin.keys("{Down}{Down}\n{Down}{Down}\n{Down}\n{Down}{Down}\n7{Alt+G}\n\n{Alt+S}")
        admin.log_in()
        [settings] = server.rows("parametro")
        self.assertEqual([settings[code] for code in ("cdisa", "cred", "cmred", "ptodig")], ["02", "01", "02", "07"])

        admin.keys("{Alt+U}d{Alt+N}José Muñoz\n4455\nañil\nañil{Alt+G}{Alt+S}{Alt+S}{Alt+S}")
        self.assertEqual(admin.wait_for_exit(), 0)
        made = server.rows("usuario")[1]
        self.assertEqual((made["codusuario"], made["nombre"], made["codperfil"]), ("02", "José Muñoz", "2"))
        self.assertNotIn("añil", made["passw"])

        client = Installation(self.folder / "cliente")
        (client.path / "Carta.txt").write_text("not ours to erase")
        (client.path / "Backup/BKDEF261230.zip").write_text("nor a copy that someone left in a work folder")
        pictures = {file.name for file in client.path.iterdir() if file.suffix in (".gif", ".ico", ".jpg")}
        clerk = self.workstation()
        clerk.start(client.path)
        clerk.wait_for("conf_ini2")
        clerk.keys(f"\n\n\n{{Down}}\n\n{server.path}\n{{Alt+G}}\n{{Alt+S}}")
        self.assertEqual(clerk.wait_for_exit(), 0)
        # The client works in the server's folders: of its own, only what names the server, shows, or was not made here.
        self.assertEqual({file.relative_to(client.path).as_posix() for file in client.path.rglob("*")},
                         {"RutaDatos.dbf", "Carta.txt", "Backup", "Backup/BKDEF261230.zip"} | pictures)
        clerk.start(client.path)
        clerk.log_in("josé muñoz", "AÑIL")
        self.assertEqual(set(server.read_independently()), written)

    def test_a_data_directory_that_cannot_be_written_is_named_before_the_login(self):
        office = self.installation()
        files = sorted(office.path.rglob("*"))
        clerk = self.workstation()
        clerk.start(office.path, within=read_only(office.path))
        clerk.wait_for("mensaje")
        self.assertEqual(clerk.title(), "Mensaje del Sistema")
        clerk.rest()
        clerk.keys("\n")
        self.assertEqual(clerk.wait_for_exit(), 1)
        self.assertEqual(sorted(office.path.rglob("*")), files)

    def test_a_table_that_cannot_be_written_is_named_before_the_login(self):
        office = self.installation()
        clerk = self.workstation()
        files = sorted(office.path.rglob("*"))
        register = next(office.path.glob("[nN]acidviv.[dD][bB][fF]"))
        clerk.start(office.path, within=read_only(register, office.path))
        clerk.wait_for("mensaje")
        self.assertEqual(clerk.title(), "Mensaje del Sistema")
        clerk.rest()
        clerk.keys("\n")
        self.assertEqual(clerk.wait_for_exit(), 1)
        self.assertEqual(sorted(office.path.rglob("*")), files)

        # Root ran the set-up, and then gave the directory alone to the clerk's login: its tables are not the clerk's.
        self.folder.chmod(0o755)
        clerk_login, clerks = 4321, 4400
        os.chown(office.path, clerk_login, clerk_login)
        clerk.start(office.path, within=as_login(clerk_login))
        clerk.wait_for("mensaje")
        self.assertEqual(clerk.title(), "Mensaje del Sistema")
        clerk.rest()
        clerk.keys("\n")
        self.assertEqual(clerk.wait_for_exit(), 1)
        self.assertEqual(open_to_others(office.path), [])

        # As the README lets a group of clerks in.
        for command in (["chgrp", "-R", str(clerks)], ["chmod", "-R", "g+rwX"]):
            subprocess.run([*command, office.path], check=True)
        subprocess.run(["find", office.path, "-type", "d", "-exec", "chmod", "g+s", "{}", "+"], check=True)
        clerk.start(office.path, within=as_login(clerk_login, clerks))
        clerk.log_in()
        clerk.keys("{Alt+U}d{Alt+N}Eva Paz\n4455\nañil\nañil{Alt+G}{Alt+S}{Alt+S}{Alt+S}")
        self.assertEqual(clerk.wait_for_exit(), 0)
        self.assertEqual(office.rows("usuario")[-1]["nombre"], "Eva Paz")
        self.assertEqual(open_to_others(office.path), [])

    def test_a_character_that_no_table_holds_is_refused_with_a_beep_however_it_comes(self):
        office = self.installation()
        admin = self.log_in(office)
        admin.hear_bells()
        # Two keys and a paste that has such a character among others: nothing of the paste is taken.
        admin.copy("Ana 𝐀")
        admin.keys("{Alt+U}d{Alt+N}José 𝐀Ñuñez😀{Ctrl+V}")
        wait_until(lambda: admin.bells() >= 3, "three beeps")
        admin.copy("Nº 44-Ñ")
        admin.keys("\n{Ctrl+V}\nañil\nañil{Alt+G}")
        wait_until(lambda: len(office.rows("usuario")) > 1)
        made = office.rows("usuario")[1]
        self.assertEqual((made["nombre"], made["documento"]), ("José Ñuñez", "Nº 44-Ñ"))
        self.assertEqual(admin.bells(), 3)

    def test_a_name_is_stored_as_the_box_shows_it_however_it_comes(self):
        office = self.installation()
        admin = self.log_in(office)
        admin.hear_bells()
        # What is pasted first, what is typed as the name, what is stored, and the beeps that it costs.
        cases = [
            (None, "Ruiz\u00adDiaz", "RuizDiaz", 1),
            (None, "Ana{Ctrl+0x100200b}Bel", "AnaBel", 1),
            (None, "Ana\u00a0Bel", "Ana Bel", 0),
            ("Jose\u0301 Paz", "{Ctrl+V}", "José Paz", 0),
            (None, "Rene\u0301", "René", 0),
            ("Mu\u00adñoz", "{Shift+Insert}Muñoz", "Muñoz", 1),
        ]
        for n, (copied, typed, stored, beeps) in enumerate(cases, start=1):
            with self.subTest(typed=typed):
                if copied:
                    admin.copy(copied)
                before = admin.bells()
                admin.keys(f"{{Alt+U}}d{{Alt+N}}{typed}\n{n}\n{PASSWORD}\n{PASSWORD}{{Alt+G}}{{Alt+S}}", delay=80)
                wait_until(lambda: len(office.rows("usuario")) > n, f"account {n}")
                self.assertEqual(office.rows("usuario")[n]["nombre"], stored)
                self.assertEqual(admin.wait_for_bells(before + beeps) - before, beeps)
        self.assertEqual(admin.bells(), sum(beeps for *_, beeps in cases))
        for name in ("ruizdiaz", "josé paz"):
            clerk = self.workstation()
            clerk.start(office.path)
            clerk.log_in(name)

    def test_no_key_is_lost_or_overtaken_through_boxes_checks_and_questions(self):
        office = self.installation()
        admin = self.log_in(office)
        names = [f"Peña Pérez {n}" for n in range(25)]
        # Each account passes the checks of its boxes and the save, and each round an exit that Alt+N declines just
        # before an Enter. Nothing is refused, so every key typed ahead counts; a refusal would hold them.
        for n, name in enumerate(names):
            admin.keys(f"{{Alt+U}}d{{Alt+N}}{name}\né{n}\nuno\nuno{{Alt+G}}{{Alt+S}}" "{Alt+I}{Right}s{Alt+N}\n")
        wait_until(lambda: len(office.rows("usuario")) > len(names))
        self.assertEqual([(row["nombre"], row["documento"]) for row in office.rows("usuario")[1:]],
                         [(name, f"é{n}") for n, name in enumerate(names)])
        admin.wait_for("frmprincipal")


if __name__ == "__main__":
    unittest.main()
