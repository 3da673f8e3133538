// LoadConditionsDialog: 荷重条件, every load condition of the cases with its range checked as
// typed.
#pragma once

#include <QDialog>
#include <map>
#include <string>

#include "calc/base/result.h"
#include "io/standard_cache.h"
#include "records/load_texts.h"

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace korvanel {

/// The dialog of the load conditions. It starts from the conditions of the input file and checks
/// them against the wall of the boxes at each change; OK is offered only while they pass.
class LoadConditionsDialog : public QDialog {
  Q_OBJECT

 public:
  /// `loads`: the conditions now (none: the cases are not made); `wall`: the run of the boxes,
  /// whose H0 and Df bound the water levels; `standards`: where the standards are read from.
  LoadConditionsDialog(QWidget* parent, const LoadTexts& loads, const CalcResult& wall,
                       StandardCache& standards);

  /// The conditions as the dialog holds them; empty while the cases are off.
  LoadTexts Loads() const;

  /// Whether the conditions differ from those the dialog started from.
  bool Changed() const { return Loads() != initial_; }

 private:
  void Fill(const LoadTexts& loads);
  void Check();

  CalcResult wall_;
  StandardCache& standards_;
  LoadTexts initial_;
  bool sectionsGiven_ = false;  ///< the file's 配筋 inputs, which go when the cases are turned off
  LoadTexts backfill_;  ///< the file's 背面土, kept beside the conditions and checked with them

  QCheckBox* enabled_ = nullptr;
  QComboBox* standard_ = nullptr;
  QLineEdit* standardFile_ = nullptr;
  QLabel* edition_ = nullptr;
  std::map<std::string, QLineEdit*> numbers_;  ///< by load key
  QCheckBox* seismic_ = nullptr;
  QComboBox* groundType_ = nullptr;
  QComboBox* surchargeInSeismic_ = nullptr;
  QComboBox* foundationGround_ = nullptr;
  QLabel* messages_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace korvanel
