// The company information dialog ("设置公司信息"): the shop's name, web address, e-mail,
// telephone (config.ini, section [companyinfo]) and its 50 x 50 logo (companylogo.bmp in the
// user folder) for the header of the design sheet. Opened modally from the print window.
#pragma once

#include "model/Status.h"
#include "settings/core/AppPaths.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace hoop {

class CompanyDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CompanyDialog(AppPaths paths, QWidget* parent = nullptr);

    // "保存": writes the four texts; the dialog stays open.
    Status save();
    // "..." after the file dialog: the picture at `file` becomes the logo at once (written to
    // the user folder whether or not the texts are saved). A picture that cannot be read or a
    // logo that cannot be written leaves the old logo as it was, and the Status says why.
    Status chooseLogo(const QString& file);

    QLineEdit* nameEdit() const { return name_; }
    QLineEdit* websiteEdit() const { return website_; }
    QLineEdit* emailEdit() const { return email_; }
    QLineEdit* telEdit() const { return tel_; }
    // The logo as the dialog shows it (null when there is none).
    QImage logo() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();
    void askLogo();
    void saveAndSay();
    void showLogo(const QImage& logo);

    AppPaths paths_;
    QLineEdit* name_; // Edit1 "公司名称："
    QLineEdit* website_; // Edit2 "网址："
    QLineEdit* email_; // Edit3 "Email："
    QLineEdit* tel_; // Edit4 "联系电话："
    QLabel* logo_; // Image1, 50 x 50
    QPushButton* chooseLogo_; // Button3 "..."
    QPushButton* save_; // Button1 "保存"
    QPushButton* close_; // Button2 "关闭"
};

} // namespace hoop
