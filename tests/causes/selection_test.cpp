/*
 * Runs the selection of the basic cause on short certificates and compares both the code and the
 * explanation, which names in order the rules that led to it. CAUSAS takes the lines, the rule
 * tables and a coder to question; here the coder answers from a script and records what it was
 * asked. The fixture begins with empty rule tables and a test writes the rows it needs before
 * selecting, while the last test uses the rows that the test site comes with.
 */
#include "causes/pass.h"
#include "causes/rule_tables.h"
#include "causes/selection.h"
#include "support/test_site.h"

#include <gtest/gtest.h>

namespace quorvane::causes {
namespace {

/// Answers the questions in turn as `answers` spells them, "S" or "N", and keeps what it was asked.
class ScriptedCoder : public Coder {
public:
    explicit ScriptedCoder(QString answers = {}, ExternalCause external = {})
        : answers_(std::move(answers)), external_(std::move(external)) {}

    bool clarifies(const QString& question) override {
        asked << question;
        // The question is recorded first, so size less one is its place in the script: with NS the
        // first reads N and the second S. Past the end mid gives an empty string, which counts as
        // no. Injuries go into asked as well and would use up a place.
        return answers_.mid(asked.size() - 1, 1) == "S";
    }

    ExternalCause externalCauseOf(const QString& injury) override {
        asked << injury;
        return external_;
    }

    QStringList asked;

private:
    QString answers_;
    ExternalCause external_;
};

struct Certificate {
    const char* lines; ///< line a first
    const char* cause;
    const char* rules;
    // One letter for each question expected; left empty, the certificate must raise none.
    const char* answers = "";
};

void expectSelections(const site::Site& site, std::initializer_list<Certificate> certificates) {
    const RuleTables rules(site);
    for (const Certificate& certificate : certificates) {
        SCOPED_TRACE(certificate.lines);
        ScriptedCoder coder(certificate.answers);
        const Selection selection = CAUSAS(QString(certificate.lines).split(' '), rules, coder);
        EXPECT_EQ(selection.resp.toStdString(),
                  std::string("Causa Básica: ") + certificate.cause + "\rExplicación    : " + certificate.rules);
        EXPECT_EQ(selection.cbasica, certificate.cause);
        EXPECT_EQ(selection.CCBASICA, certificate.cause);
        EXPECT_EQ(coder.asked.size(), QString(certificate.answers).size());
    }
}

/// Selections by rule tables that each test writes for itself; the relations need not be medically true.
class SelectionRules : public testing::Test {
protected:
    SelectionRules() {
        tabla_d({});
        tabla_e({});
        tcombina({});
    }

    void tabla_d(const QStringList& rows) { replace(site::tabla_d, rows); }
    void tabla_e(const QStringList& rows) { replace(site::tabla_e, rows); }
    void tcombina(const QStringList& rows) { replace(site::tcombina, rows); }

    // The rule tables are built anew for each call, so rows replaced between two selections take
    // effect.
    Selection select(const QStringList& lines, Coder& coder) const { return CAUSAS(lines, RuleTables(site_), coder); }
    Pass pass(const QString& lines, PassKind kind = PassKind::First) const {
        return Pass(lines.split(' '), kind, RuleTables(site_));
    }
    void expect(std::initializer_list<Certificate> certificates) { expectSelections(site_, certificates); }

private:
    /// Each row is its cells in the order of the columns, separated by commas.
    void replace(const table::Schema& rules, const QStringList& rows) {
        std::vector<tests::Cells> cells;
        for (const QString& row : rows) {
            cells.emplace_back();
            // The number of cells already in the row gives the column of the next value. split
            // keeps empty parts, so in I10,N18,N19,,I120 the fourth column is blank and I120 lands
            // in the fifth.
            for (const QString& value : row.split(','))
                cells.back().emplace_back(rules.columns()[cells.back().size()], value);
        }
        site_.replaceRows(rules, cells);
    }

    tests::TestSite site_;
};

/// Each pair as "lower>upper lcomb ncomb", with a "+" when it is accepted; then each tally as "code tests/acceptances".
QString described(const Pass& pass) {
    QStringList words;
    for (const Pair& pair : pass.pairs())
        words << QString("%1>%2 %3 %4%5")
                     .arg(pair.clave, pair.combina)
                     .arg(pair.lcomb)
                     .arg(pair.ncomb)
                     .arg(pair.rescomb ? "+" : "");
    for (const Tally& tally : pass.tally())
        words << QString("%1 %2/%3").arg(tally.clave).arg(tally.veces).arg(tally.result);
    return words.join(", ");
}

TEST_F(SelectionRules, EachLowerCodeIsPairedWithThoseAboveAndTalliedInTheOrderOfItsFirstPair) {
    tabla_d(
        {"I64,I64", "I219,E149", "I500,E149", "K746,E10,E149", "K746,E14,E149", "I500,I219", "K746,I219", "K746,I500"});
    EXPECT_EQ(described(pass("I64")), "I64>I64 2 1+, I64 1/1");
    EXPECT_EQ(described(pass("I10")), "I10>I10 2 1, I10 1/0");
    // Two rows accept that E149 caused K746, and count twice.
    EXPECT_EQ(described(pass("K746 I500 I219 E149")),
              "E149>I219 4 3+, E149>I500 4 2+, E149>K746 4 1+, I219>I500 3 2+, I219>K746 3 1+, I500>K746 2 1+, "
              "E149 4/4, I219 2/2, I500 1/1");
    EXPECT_EQ(described(pass("K746 J189 I219")), "I219>J189 3 2, I219>K746 3 1+, J189>K746 2 1, I219 2/1, J189 1/0");

    tabla_d({"J189,I10"});
    EXPECT_EQ(described(pass("R99 J189 I10", PassKind::WithoutIllDefined)), "I10>J189 3 2+, I10 1/1");
    EXPECT_EQ(described(pass("R95 J189", PassKind::WithoutIllDefined)), "");
    EXPECT_EQ(described(pass("J189 B07 I10", PassKind::WithoutTrivial)), "I10>J189 3 1+, I10 1/1");
}

TEST_F(SelectionRules, TheGeneralPrincipleAndRules1And2) {
    // A row reads as effect, first cause, last cause: I500,I20,I259 lets any code from I20 to I259
    // cause I500. The bare I25 falls in that range too.
    tabla_d({"I500,I20,I259", "I500,E149", "I219,E10,E149", "N179,I500", "N179,I219", "J81,I500", "J81,E149",
             "J81,E10,E149"});
    // In these cases PG takes the lowest line when it explains the others. In I500 I219 K746
    // nothing comes from K746, so RS1 takes I219, which causes I500. Where no line is caused by
    // one below it, RS2 keeps line a, as with K746 I10 I64 N189.
    expect({
        {"I219", "I219", "PG (I219)"},
        {"i500 I219", "I219", "PG (I219)"},
        {"I500 I25", "I25", "PG (I25)"},
        {"I219 I500", "I219", "RS2 (I219)"},
        {"I500 E148", "I500", "RS2 (I500)"}, // a blank last code accepts the first alone
        {"K746 I10 I64 N189", "K746", "RS2 (K746)"},
        {"I219 I500 E149", "E149", "PG (E149)"}, // c causes both, though b does not cause a
        {"I500 I219 K746", "I219", "RS1 (I219)"},
        {"I500 I219 E149", "E149", "PG (E149)"},
        {"N179 I500 I219 E149", "E149", "PG (E149)"}, // a chain, though d does not cause a
        {"N179 I500 I219 K746", "I219", "RS1 (I219)"},
        {"N179 I500 I210", "I210", "PG (I210)"},
    });
}

TEST_F(SelectionRules, OverlappingRowsCountTwiceInTheTally) {
    // Line c causes the two above it and d nothing; b causes a by two rows, and then by three.
    tabla_d({"J81,I10,I509", "J81,I500", "J960,I10,I509", "J960,I500", "J960,I50,I509", "I500,I10"});
    // In the first certificate I10 and I500 each collect two acceptances and the lower line, I10,
    // wins. In the second a third row, I50 to I509, gives I500 three against two.
    expect({
        {"J81 I500 I10 K746", "I10", "RS1 (I10)"},
        {"J960 I500 I10 K746", "I500", "RS1 (I500)"},
    });
}

TEST_F(SelectionRules, ATieGoesToTheLowestLineByRule1) {
    // d causes the three above it; b causes a by three rows; c breaks the chain.
    tabla_d({"J960,I10,I509", "J960,I500", "J960,I50,I509", "I500,I10", "K746,I10"});
    // I10 is accepted once for each of the three lines above it and I500 three times for J960, so
    // the counts are level at three.
    expect({{"J960 I500 K746 I10", "I10", "RS1 (I10)"}});
}

TEST_F(SelectionRules, ALoneExternalCauseOrNeoplasmPrevails) {
    tabla_d({"J189,B24", "J189,W19"});
    // Applied to these certificates, the rows would turn W19 with S720 into V892 and C349 with
    // J189 into C780; the results show the lone cause kept as it stands.
    tabla_e({"W19,S00,T98,,V892", "C349,J189,J189,,C780"});
    expect({
        {"J189 S720 W19", "W19", "PG (W19)"},
        {"S720 W19 I10", "W19", "RS1 (W19)"},
        {"W19 S720", "W19", "RS2 (W19)"},
        {"X590", "X590", "PG (X590)"},
        {"J189 C349", "C349", "PG (C349)"},
        {"I10 C97 I64", "C97", "RS1 (C97)"},
        {"C349 J189", "C349", "RS2 (C349)"},
        {"I10 C349 Y98", "Y98", "PG (Y98)"},
        {"I10 W19 X59", "I10", "RS2 (I10)"},
        {"I10 C349 C61", "I10", "RS2 (I10)"},
        {"I10 C349 B24", "I10", "RS2 (I10)"},
        {"I10 W19 G409", "I10", "RS2 (I10)"},
        {"I10 W19 G400", "W19", "RS1 (W19)"},
    });
}

TEST_F(SelectionRules, TetanusOutweighsAnAccidentUnlessAFitCausedIt) {
    // No rule rows are written, so these results do not rest on the tables. The coder is asked
    // only where G409 stands below W19; N leaves A35 and S gives G409.
    expect({
        {"A35 W19", "A35", "RS2 (W19) + RC (W19 + A35 = A35)"},
        {"A35 X599", "A35", "RS2 (A35)"},
        {"A35 G409 W19", "A35", "PG (A35)"},
        {"G409 A35 W19", "A35", "PG (A35)"},
        {"A35 W19 G409", "A35", "RS2 (W19) + RC (W19 + A35 = A35)", "N"},
        {"A35 W19 G409", "G409", "RS2 (W19)+ RS3(G409)", "S"},
    });
    ScriptedCoder coder;
    select({"A35", "W19", "G409"}, coder);
    EXPECT_EQ(coder.asked, QStringList{"SD (SECUELA DIRECTA)\nW19 Puede ser modificado por G409 en este caso ? "});
}

TEST_F(SelectionRules, LinkageModifiesTheSelectedCause) {
    tabla_d(
        {"I219,I10", "N189,I10", "I500,I10", "I10,I709", "I64,I10", "K746,I10", "K746,I120", "J81,I500", "J81,I709"});
    // A row reads as selected cause, first and last code mentioned, a column left blank here, and
    // result. Without a result the mentioned code itself takes over, so I10 with I219 gives I219,
    // and the later row for I252 is not reached.
    tabla_e({"I10,I20,I259", "I10,I219,I219,,I252", "I10,N18,N19,,I120", "I10,I500,,,I110", "I10,I64,I64,,I709",
             "I709,I64,I64,,I672", "I709,I219,I219", "I500,I709,I709", "I709,J81,J81,,J810"});
    expect({
        {"I219 I10", "I219", "PG (I10) + RC (I10 + I219 = I219)"},
        {"I500 I10", "I10", "PG (I10)"}, // a blank last code matches nothing
        {"I219 N189 I10", "I120", "PG (I10) + RC (I10 + I219 = I219) + RC (I10 + N189 = I120)"},
        {"I10 I219", "I10", "RS2 (I10)"},
        {"I219 I10 I709", "I709", "PG (I709)"}, // a chain is not modified
        {"I64 I10 I709 K746", "I672", "RS1 (I10) + RC (I10 + I64 = I709) + RS2 (I709) + RC(I709 + I64 = I672)"},
    });
}

TEST_F(SelectionRules, OfTheLinkagesOfOneCodeTheFirstStoredDecides) {
    tabla_d({"I219,I10"});
    for (const auto& [first, last] : {std::pair{"I252", "I251"}, {"I251", "I252"}}) {
        // Swapping the outer rows rules out a choice by the value of the result: I252, I250, I251
        // must give I252, and I251, I250, I252 must give I251.
        tabla_e({QString("I10,I20,I259,,") + first, "I10,I20,I259,,I250", QString("I10,I20,I259,,") + last});
        const std::string rules = std::string("PG (I10) + RC (I10 + I219 = ") + first + ")";
        // Certificate holds only pointers, so the string behind rules has to live until this call
        // returns.
        expect({{"I219 I10", first, rules.c_str()}});
    }
}

TEST_F(SelectionRules, AnIllDefinedCauseIsSelectedAgainByRuleA) {
    tabla_d({"I500,R00,R99", "J189,I10", "R092,R99", "I10,R54", "B07,R54", "I219,I500"});
    tabla_e({"K746,F10,F109,,K703", "K746,B18,B189"});
    // RA repeats the selection without the ill-defined code: in I500 R54, PG first takes R54 and
    // then I500, the only one left. R99 alone has nothing to give way to and stays, and R95 does
    // not bring in RA.
    expect({
        {"R99", "R99", "PG (R99) + RA + PG (R99)"},
        {"R95", "R95", "PG (R95)"},
        {"I500 R54", "I500", "PG (R54) + RA + PG (I500)"},
        {"R99 I10", "R99", "RS2 (R99) + RA + RS2 (R99)"},
        {"R99 J189 I10", "I10", "RS2 (R99) + RA + PG (I10)"},
        {"J189 I10 R54", "I10", "PG (R54) + RA + PG (I10)"},
        {"B07 R54", "B07", "PG (R54) + RA + PG (B07)"}, // rule B follows, untold
    });
}

TEST_F(SelectionRules, ATrivialCauseIsSelectedAgainByRuleBAndThenRule3) {
    tabla_d({"A419,L020", "K746,L020", "F102,L020", "B182,L020", "I500,I219", "I219,L020"});
    tabla_e({"K746,F10,F109,,K703", "K746,B18,B189"});
    // In the last certificate dropping L020 leaves three unrelated lines, so RS2 takes K746. RS3
    // then tells B182, whose row has no result of its own, and after it K703, which F102 gives
    // through the other row; the last one stands.
    expect({
        {"L020 I10", "I10", "RS2 (L020) + RB + PG (I10)"},
        {"A419 L020", "L020", "PG (L020) + RB + PG (L020)"},
        {"I500 I219 L020", "I219", "PG (L020) + RB + RS1 (I219)"},
        {"K746 F102 B182 L020", "K703", "PG (L020) + RB + RS2 (K746) + RS3 (B182) + RS3 (K703)"},
    });
}

TEST_F(SelectionRules, TwoCombinableCodesBringInTheCombinations) {
    tabla_d({"J189,B24", "A162,B24", "C460,B24", "C46,B24", "J12,B24", "B59,B24", "J189,R54", "J13,B24"});
    // The last column decides how a row acts: V combines without a question and T puts it to the
    // coder. The three B59 rows, with a blank result, an X or a blank end of range, change
    // nothing.
    tcombina({"B20,B24,A15,A199,,B200,V", "B20,B24,J12,J189,,B208,T", "B20,B24,B59,B59,,,V", "B20,B24,B59,B59,,B206,X",
              "B20,,B59,B59,,B206,V", "J18,J189,J18,J189,,J180,V"});
    // One combinable code is not enough: A162 alone leaves B24, and with C460 it gives B200. With
    // SN the accepted B208 stays in the explanation, but the final no brings the cause back to
    // B24.
    expect({
        {"A162 B24", "B24", "PG (B24)"},
        {"A162 C46 B24", "B24", "PG (B24)"},
        {"A162 C460 B24", "B200", "PG (B24) + RC (B24 + A162 = B200)"},
        {"B59 C460 B24", "B24", "PG (B24)"},
        {"A162 J189 B24", "B24", "PG (B24) + RC (B24 + A162 = B200)", "N"},
        {"J189 J13 B24", "B24", "PG (B24) + RC (B24 + J189 = B208)", "SN"},
        {"J189 J13 B24", "B208", "PG (B24) + RC (B24 + J13 = B208)", "NS"},
        {"J189", "J189", "PG (J189)"},
        {"J189 R54", "J180", "PG (R54) + RA + PG (J189) + RC (J189 + J189 = J180)"}, // counted by both passes
    });
    ScriptedCoder coder;
    select({"A162", "J189", "B24"}, coder);
    EXPECT_EQ(coder.asked, QStringList{"AMC (Asociación, con Mención de, con Combinación) -> B24\n"
                                       "B24 Puede ser modificado por J189 en este caso ? "});
}

TEST_F(SelectionRules, AnInjuryGivesWayToTheExternalCauseThatTheCoderNames) {
    tabla_d({"S062,R99"});
    ScriptedCoder coder({}, {.dato1 = "W19", .cCodExt = "W19"});
    const Selection selection = select({"S062", "R99"}, coder);
    EXPECT_EQ(coder.asked, QStringList{"S062"});
    EXPECT_EQ(selection.cbasica, "W19");
    EXPECT_EQ(selection.CCBASICA, "S062");
    EXPECT_EQ(selection.external.cCodExt, "W19");
    // explanation() parts its two lines with a newline, where resp has a carriage return.
    EXPECT_EQ(selection.explanation(), "Causa Básica: W19\nExplicación    : PG (S062) + Causa Externa (W19)");

    ScriptedCoder silent;
    EXPECT_EQ(select({"T07"}, silent).resp, "Causa Básica: \rExplicación    : PG (T07) + Causa Externa ()");
}

TEST(StarterRules, EverydayCertificatesComeOutRight) {
    // In the last certificate the combinations are chained: A162 gives B200, and B200 with C469
    // gives B227, which replaces the B210 found first.
    const std::initializer_list<Certificate> certificates{
        {"I219 I10", "I219", "PG (I10) + RC (I10 + I219 = I219)"},
        {"I219 E119", "E119", "PG (E119)"},
        {"I500 I10", "I110", "PG (I10) + RC (I10 + I500 = I110)"},
        {"N189 E119", "E112", "PG (E119) + RC (E119 + N189 = E112)"},
        {"A419 J189", "J189", "PG (J189)"},
        {"J189 I64", "I64", "PG (I64)"},
        {"J189 C169", "C169", "PG (C169)"},
        {"J960 A419 J189 I639", "I639", "PG (I639)"},
        {"K746 F102", "K703", "PG (F102) + RC (F102 + K746 = K703)"},
        {"R571 S369 V892", "V892", "PG (V892)"},
        // Coders also write the bare category, and subdivisions other than the unspecified one.
        {"I214 E119", "E119", "PG (E119)"},
        {"I21 E11", "E11", "PG (E11)"},
        {"R572 A41 J158", "J158", "PG (J158)"},
        {"J18 I634", "I634", "PG (I634)"},
        {"K746 F103", "K703", "PG (F103) + RC (F103 + K746 = K703)"},
        {"N185 I10", "I120", "PG (I10) + RC (I10 + N185 = I120)"},
        {"P220 P073", "P073", "PG (P073)"},
        {"C469 A162 B24", "B227",
         "PG (B24) + RC (B24 + C469 = B210) + RC (B24 + A162 = B200) + RC (B200 + C469 = B227)"},
    };
    expectSelections(tests::TestSite(), certificates);
}

} // namespace
} // namespace quorvane::causes
