// BackfillDialog: 背面土, the backfill of the cases (the earth pressure's method, the surface, the
// back face, the wall friction, the cohesion and the strip loads) with its checks as typed.
#pragma once

#include <QDialog>
#include <string>

#include "calc/base/result.h"
#include "io/standard_cache.h"
#include "records/load_texts.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTableWidget;

namespace korvanel {

class BackfillSketch;

/// The dialog of the backfill. It starts from the input document's texts and writes the backfill
/// as one earth object in place of the backfill's load keys, checking the whole against the wall
/// of the boxes at each change with the core's messages; OK is offered only while they pass.
class BackfillDialog : public QDialog {
  Q_OBJECT

 public:
  /// `texts`: the document's load conditions and section inputs; `wall`: the run of the boxes;
  /// `standards`: where the standards are read from.
  BackfillDialog(QWidget* parent, const LoadTexts& texts, const CalcResult& wall,
                 StandardCache& standards);

  /// The document's texts with the backfill as the dialog holds it; as they were while the dialog
  /// was left as it opened.
  LoadTexts Texts() const;

  /// Whether the texts differ from those the dialog started from.
  bool Changed() const { return Texts() != initial_; }

 private:
  void Fill(const LoadConditions& loads, bool given);
  /// The earth object of the fields, compact, in the order of its keys.
  std::string EarthText() const;
  void Check();
  void AddRow(QTableWidget* table);
  void RemoveRow(QTableWidget* table);
  /// Offers the back faces the core computes; the others disabled, with the core's reason.
  void OfferBackFaces();

  CalcResult wall_;
  StandardCache& standards_;
  LoadTexts initial_;
  bool initialEnabled_ = false;
  std::string initialEarth_;
  std::string application_;  ///< the file's application, which the dialog keeps as it was

  QCheckBox* enabled_ = nullptr;
  QComboBox* method_ = nullptr;
  QComboBox* backFace_ = nullptr;
  QLabel* backFaceNote_ = nullptr;
  QComboBox* friction_ = nullptr;
  QLineEdit* frictionDegrees_ = nullptr;
  QComboBox* surfaceKind_ = nullptr;
  QStackedWidget* surfacePages_ = nullptr;
  QLineEdit* slope_ = nullptr;
  QLineEdit* slopeHeight_ = nullptr;
  QTableWidget* points_ = nullptr;
  QLineEdit* beyond_ = nullptr;
  QComboBox* cohesion_ = nullptr;
  QTableWidget* strips_ = nullptr;
  BackfillSketch* sketch_ = nullptr;
  QLabel* messages_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace korvanel
