// SPDX-FileCopyrightText: 2026 The TORVELLA II authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QAccessible>
#include <QString>
#include <QStringList>
#include <map>

#include "tests/windows/LanguageFixture.h"

namespace torvella {
namespace {

// Words of each screen in each language, as a player reads them and a screen reader says
// them: written out here, not looked up, so that a translation lost, mixed up or left out of
// the program shows.
struct Words {
    const char* newGame;
    const char* overview;
    const char* seaWeedStock;  // the stock figure's words, at the start
    const char* constructionCenter;
    const char* barrack;
    const char* barrackUse;
    const char* progress;  // the construction's progress bar
    const char* ressourceCenter;
    const char* nothingChosen;  // the clown fish's box with no resource chosen
};

const std::map<QString, Words> kWords = {
    {"de",
     {"NEUES SPIEL", "LAGEPLAN", "SEETANG, Vorrat 100", "BAUZENTRUM", "KASERNE",
      "BILDET KRIEGSFISCHE AUS", "Baufortschritt", "ROHSTOFFZENTRUM",
      "BITTE GEWÜNSCHTEN ROHSTOFF WÄHLEN"}},
    {"es",
     {"NUEVA PARTIDA", "VISTA GLOBAL", "ALGAS: 100 en reserva", "CENTRO DE OBRAS", "CUARTEL",
      "PARA CREAR PECES DE GUERRA", "progreso de la construcción", "CENTRO DE RECURSOS",
      "POR FAVOR, ELIGE EL RECURSO DESEADO"}},
    {"fr",
     {"NOUVELLE PARTIE", "VUE D'ENSEMBLE", "ALGUE, stock 100", "CENTRE DE CONSTRUCTION", "CASERNE",
      "CRÉE LES POISSONS DE GUERRE", "avancement de la construction", "CENTRE DES RESSOURCES",
      "VEUILLEZ CHOISIR UNE RESSOURCE"}},
    {"it",
     {"NUOVA PARTITA", "PANORAMICA", "ALGA, scorta 100", "CENTRO COSTRUZIONI", "CASERMA",
      "CREA I PESCI DA GUERRA", "avanzamento della costruzione", "CENTRO RISORSE",
      "SELEZIONA LA RISORSA DESIDERATA"}},
    {"pt_BR",
     {"NOVO JOGO", "PANORAMA", "ALGAS: 100 em estoque", "CENTRO DE OBRAS", "QUARTEL",
      "PARA CRIAR PEIXES DE GUERRA", "progresso da construção", "CENTRO DE RECURSOS",
      "POR FAVOR, ESCOLHA O RECURSO DESEJADO"}},
};

class LanguageScreensTest : public LanguageGameFixture {
  protected:
    const Words& Expected() const { return kWords.at(GetParam()); }

    // The names a screen reader hears on the stage, every control's.
    static QStringList Heard(forms::Stage& stage) {
        QStringList names;
        for (QAccessibleInterface* face : AccessibleFaces(stage)) {
            names << face->text(QAccessible::Name);
        }
        return names;
    }
};

// NEW GAME, both centers, the clown fish with no resource chosen and a construction, in the
// language: what the labels show and what the accessibility tree reads.
TEST_P(LanguageScreensTest, EveryScreenShowsAndSaysTheLanguagesWords) {
    const Words& words = Expected();
    EXPECT_EQ(TitreWindow().EtiNew.Text(), QString::fromUtf8(words.newGame));
    EXPECT_TRUE(Heard(game.TitleStage()).contains(QString::fromUtf8(words.newGame)));

    NewGame();
    EXPECT_EQ(OverviewWindow().Label1.Text(), QString::fromUtf8(words.overview));
    const QStringList overview = Heard(game.GameStage());
    EXPECT_TRUE(overview.contains(QString::fromUtf8(words.overview)))
        << overview.join('|').toStdString();
    EXPECT_TRUE(overview.contains(QString::fromUtf8(words.seaWeedStock)))
        << overview.join('|').toStdString();

    Click(OverviewWindow().EtiRessCenter);
    EXPECT_EQ(RessourceWindow().Label0.Text(), QString::fromUtf8(words.ressourceCenter));
    EXPECT_TRUE(Heard(game.GameStage()).contains(QString::fromUtf8(words.ressourceCenter)));
    Click(RessourceWindow().ImgAnemon);
    EXPECT_EQ(boxes, std::vector<QString>{QString::fromUtf8(words.nothingChosen)});

    Click(RessourceWindow().EtiBack);
    Click(OverviewWindow().EtiConsCenter);
    EXPECT_EQ(ConstructionWindow().Label0.Text(), QString::fromUtf8(words.constructionCenter));
    SetStocks({"5000", "5000", "5000", "5000"});
    SelectLine(0);
    EXPECT_EQ(ConstructionWindow().ListBuild.GetLines().front().first,
              QString::fromUtf8(words.barrack));
    EXPECT_EQ(ConstructionWindow().EtiInfo.Text(),
              QString::fromUtf8(words.barrack) + u'\r' + QString::fromUtf8(words.barrackUse));
    Click(ConstructionWindow().EtiBuild);
    const QStringList building = Heard(game.GameStage());
    EXPECT_TRUE(building.contains(QString::fromUtf8(words.progress)))
        << building.join('|').toStdString();
    EXPECT_TRUE(building.contains(QString::fromUtf8(words.barrack) + u'\n' +
                                  QString::fromUtf8(words.barrackUse)))
        << building.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageScreensTest,
                         ::testing::ValuesIn(GameLanguage::Codes().mid(1)), InLanguage::CaseName);

}  // namespace
}  // namespace torvella
